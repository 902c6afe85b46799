local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g31_s010_t1.jpg","chara/qk_02ba_lg_l.png","chara/qk_02_f1_lg_l.png","chara/qk_05ba_lg_r.png","chara/qk_05_f4_lg_r.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('榊');","MES('……やっぱり、君だったか。驚いただろう、\n$LASTNAMEさん。');","KWA();","NAM('セスマイア');","MES('蓮司か。ちょうどよかった、お前にも話そう\nと思ってたんだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('榊さん……。');","KWA();","EEN('label10');"] ]]
function story_1100040015()
	setupResource(a)
	startScript(b)
end
story_1100040015()
