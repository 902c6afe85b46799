local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_01ca_up.png","chara/qk_01_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('道が開くまでの間、お前はいつもどおりに過\nごせ。');","KWA();","NAM('カルヴォルン');","MES('$FIRSTNAME。最後の日まで、お前の笑う顔を見\nせよ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(いつもどおり、なんて)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(あと七日で、この人はいなくなるのに)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(それでも、この人は私に笑えと言う)');","KWA();","IFA('1','1','1');","IFN('約束します','怖くないです','黙ってうなずく');","IFT('label12','label13','label14');","IFS();","EEN('NULL');"] ]]
function story_1100060008()
	setupResource(a)
	startScript(b)
end
story_1100060008()
