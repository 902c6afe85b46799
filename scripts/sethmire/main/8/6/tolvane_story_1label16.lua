local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_02_e3_3.jpg"],"sounds":["sound/qk_02_07SH_05.mp3"]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","PLA('1');","NAM('セスマイア');","MES('ずっと考えてた。殿も蓮司も見捨てた俺に、\n君のところへ帰る資格があるのかってな。');","KWA();","NAM('セスマイア');","MES('封筒には、白い紙だけ入れた。さよならなん\nて、どうしても書けなかったんだ。');","KWA();","STO('0');","EEN('label17');"] ]]
function story_1100080006()
	setupResource(a)
	startScript(b)
end
story_1100080006()
