local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s015_t1.jpg","chara/qk_01c_up.png","chara/qk_01_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('ほう。花が、自ら杯に入ってきたか。');","KWA();","NAM('$OWNER');","NAR('花びらを取りのけもせず、カルヴォルンさん\nはそのまま杯を傾けた。');","KWA();","NAM('カルヴォルン');","MES('縁起がよい。花ごと飲むのが城の作法よ。');","KWA();","EEN('label3');"] ]]
function story_3300700030004()
	setupResource(a)
	startScript(b)
end
story_3300700030004()
