local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg","chara/qk_d_zembrot_lg_m.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('(編集長の顔……怒っている、というのとは\n少し違う)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(まるで、何かを確かめようとしているみた\nいな目)');","KWA();","EEN('label3');"] ]]
function story_1100040021()
	setupResource(a)
	startScript(b)
end
story_1100040021()
