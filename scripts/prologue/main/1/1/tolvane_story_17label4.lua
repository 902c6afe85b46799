local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct22.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('タムリゼル');","MES('……眠るわけにはまいりません。夜が明ける\nまで、見張りを続けましょう。');","KWA();","NAM('タムリゼル');","MES('あの方の正体、必ず見極めてみせます。');","KWA();","FOU('0','0','0');","EEN('label5');"] ]]
function story_1100010001()
	setupResource(a)
	startScript(b)
end
story_1100010001()
