local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_03e_up.png","chara/qk_03_f6_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('でも、あの鎧の着方は違うな。あれではすぐ\n紐がほどけてしまう。');","KWA();","NAM('オルラヴィン');","MES('それに、あんな大声で名乗っていたら、真っ\n先に矢の的にされるだろうね。');","KWA();","EEN('label8');"] ]]
function story_1100010012()
	setupResource(a)
	startScript(b)
end
story_1100010012()
