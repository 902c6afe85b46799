local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s039_t2.jpg","chara/qk_01c_up.png","chara/qk_01_f20_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('先月の礼だ。一日の供だけでは、釣り合わん\nと思うてな。');","KWA();","NAM('カルヴォルン');","MES('……気に入らねば捨ておけ、$FIRSTNAME。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('捨てるわけ、ないじゃないですか。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(どうしよう。手が、震えてる)');","KWA();","NAM('$OWNER');","NAR('受け取った包みは、コートの中の温もりをほ\nんのりと残していた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……ありがとうございます。');","KWA();","EEN('NULL');"] ]]
function story_3300600030003()
	setupResource(a)
	startScript(b)
end
story_3300600030003()
