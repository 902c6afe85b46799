local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_04e_up.png","chara/qk_04_f20_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('私が何をすると思っているのです。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('だって、ゆうべは包丁の研ぎ具合まで気にし\nてましたし……');","KWA();","NAM('$OWNER');","NAR('タムリゼルさんは、ふいと目をそらした。');","KWA();","EEN('label13');"] ]]
function story_1100020008()
	setupResource(a)
	startScript(b)
end
story_1100020008()
