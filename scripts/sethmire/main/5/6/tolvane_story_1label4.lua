local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct216.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('セスマイア');","MES('実はさ、この足で一週間ばかり、カルヴォル\nンの供で遠くへ行くことになった。');","KWA();","NAM('セスマイア');","MES('家を空けるあいだ、$FIRSTNAMEのこと、そばで\n見てやれねえ。');","KWA();","EEN('label5');"] ]]
function story_1100050006()
	setupResource(a)
	startScript(b)
end
story_1100050006()
