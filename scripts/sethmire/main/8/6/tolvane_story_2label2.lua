local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_02_e3_3.jpg"],"sounds":["sound/qk_02_07SH_09.mp3"]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","PLA('1');","NAM('セスマイア');","MES('殿には蓮司も、カルヴォルンたちもいる。あ\nいつらなら、きっと城を守りきる。');","KWA();","STO('0');","EEN('label3');"] ]]
function story_1100080006()
	setupResource(a)
	startScript(b)
end
story_1100080006()
