local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s061_t4.jpg","chara/qk_03ba_up.png","chara/qk_03_f5_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('ねえ、写真を撮ってもいいかな。');","KWA();","NAM('オルラヴィン');","MES('仕事で使っているものを、一台借りてきたん\nだ。');","KWA();","EEN('label5');"] ]]
function story_1100050016()
	setupResource(a)
	startScript(b)
end
story_1100050016()
