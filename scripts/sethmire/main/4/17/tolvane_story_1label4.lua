local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g31_s010_t1.jpg","chara/qk_02ba_up.png","chara/qk_02_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('ガキの頃から一緒だったじゃねえか！\u3000寺の\n裏山の木に、二人で登って……！');","KWA();","EEN('label5');"] ]]
function story_1100040017()
	setupResource(a)
	startScript(b)
end
story_1100040017()
