local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g31_s008_t1.jpg","chara/qk_02ba_up.png","chara/qk_02_f6_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('実はさ、この足で一週間ばかり、カルヴォル\nンの供で遠くへ行くことになった。');","KWA();","NAM('セスマイア');","MES('家を空けるあいだ、$FIRSTNAMEのこと、そばで\n見てやれねえ。');","KWA();","EEN('label10');"] ]]
function story_1100050004()
	setupResource(a)
	startScript(b)
end
story_1100050004()
