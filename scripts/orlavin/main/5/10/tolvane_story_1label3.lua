local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t4.jpg","chara/qk_01ca_up.png","chara/qk_01_f8_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('軍師殿によれば、今の書物は、あの嵐の夜の\nあとが違っておるという。');","KWA();","EEN('label4');"] ]]
function story_1100050010()
	setupResource(a)
	startScript(b)
end
story_1100050010()
