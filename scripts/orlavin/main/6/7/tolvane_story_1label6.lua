local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s070_t2.jpg","chara/qk_04cc_up.png","chara/qk_04_f20c_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('いいえ。今夜、皆で話しましょう。');","KWA();","NAM('タムリゼル');","MES('家主殿のおられぬところで。');","KWA();","NAM('タムリゼル');","MES('あの方がいれば、あなたは迷います。');","KWA();","EEN('label7');"] ]]
function story_1100060007()
	setupResource(a)
	startScript(b)
end
story_1100060007()
