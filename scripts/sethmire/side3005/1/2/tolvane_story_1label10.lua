local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_02e_up.png","chara/qk_02_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('俺は本気だぜ。……君は、俺ならできると思\nうか？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(真剣な目。なんて答えたらいいんだろう)');","KWA();","IFA('1','1','1');","IFN('きっとできます','心配','応援しています');","IFT('label11','label13','label15');","IFS();","EEN('NULL');"] ]]
function story_3300500010002()
	setupResource(a)
	startScript(b)
end
story_3300500010002()
