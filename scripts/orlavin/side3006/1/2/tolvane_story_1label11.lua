local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t5.jpg","chara/qk_03e_up.png","chara/qk_03_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('それは、明日になってからのお楽しみにして\nおこうかな。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('気になります……。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('じゃあ、明日まで我慢します。');","KWA();","CSK('2');","EEN('NULL');"] ]]
function story_3300600010002()
	setupResource(a)
	startScript(b)
end
story_3300600010002()
