local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_01e_up.png","chara/qk_01_f6_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('己の行く末を先に知って何になる。戦う前か\nら勝ち負けを教わるようなものだ。');","KWA();","NAM('カルヴォルン');","MES('我らの道は、我らの手で切り開く。書物に指\n図される覚えはない。');","KWA();","EEN('label6');"] ]]
function story_1100010011()
	setupResource(a)
	startScript(b)
end
story_1100010011()
