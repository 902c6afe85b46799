local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t1.jpg","chara/qk_04e_up.png","chara/qk_04_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('籠城する者には、兵糧攻めと決まっておりま\nす。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('枕は兵糧じゃありません！');","KWA();","EEN('label25');"] ]]
function story_3300200010004()
	setupResource(a)
	startScript(b)
end
story_3300200010004()
