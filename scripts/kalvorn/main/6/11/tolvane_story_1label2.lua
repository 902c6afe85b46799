local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t4.jpg","chara/qk_01ca_up.png","chara/qk_01_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('謝るな。……俺も、同じことを考えた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(カルヴォルンさんも……？)');","KWA();","NAM('カルヴォルン');","MES('$FIRSTNAME。残りの日々、お前をこの屋敷に閉\nじ込めておけたら、とな。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('そんなこと、考えてたんですか……。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(寂しいのは、私だけじゃなかったんだ)');","KWA();","NAM('カルヴォルン');","MES('だが、お前を閉じ込めた城など、俺の望む城\nではない。');","KWA();","EEN('label3');"] ]]
function story_1100060011()
	setupResource(a)
	startScript(b)
end
story_1100060011()
