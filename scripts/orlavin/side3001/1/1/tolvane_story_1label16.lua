local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t7.jpg","chara/qk_03e_up.png","chara/qk_03_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('($FIRSTNAME、君の夢にも、僕はいるのかな)');","KWA();","NAM('$OWNER');","NAR('髪をひと房すくって、指に巻きつける。やわ\nらかくて、陽だまりの匂いがした。');","KWA();","EEN('label17');"] ]]
function story_3300100010003()
	setupResource(a)
	startScript(b)
end
story_3300100010003()
