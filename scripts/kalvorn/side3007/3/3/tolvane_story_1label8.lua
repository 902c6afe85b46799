local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s015_t1.jpg","chara/qk_01c_up.png","chara/qk_01_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('お前の酌は、悪くないと思うてな。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('お酌くらい、いつでもしますよ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('あ……毎日は、無理かもしれませんけど。');","KWA();","NAM('$OWNER');","NAR('カルヴォルンさんは満足そうに目を細めて、\n紙コップを口元へ運んだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(どうしてだろう。ただお酌をしただけなの\nに、胸がどきどきする)');","KWA();","NAM('$OWNER');","NAR('頭の上で、花の枝がさわさわと鳴った。');","KWA();","EEN('label9');"] ]]
function story_3300700030003()
	setupResource(a)
	startScript(b)
end
story_3300700030003()
