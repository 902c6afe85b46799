local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s015_t3.jpg","chara/qk_01ca_up.png","chara/qk_01_f20_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('城の下にも、川が流れておった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('お城にも、川が……。');","KWA();","NAM('カルヴォルン');","MES('戦の前の晩は、よう一人で眺めに行ったもの\nだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('今夜は、一人じゃありませんね。');","KWA();","NAM('カルヴォルン');","MES('……そうだな。');","KWA();","EEN('label9');"] ]]
function story_1100060013()
	setupResource(a)
	startScript(b)
end
story_1100060013()
