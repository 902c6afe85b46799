local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t1.jpg","chara/qk_d_horse_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SWA('1');","NAM('馬');","MES('(ずるいのは、娘よ、お主も同じじゃ)');","KWA();","NAM('$OWNER');","NAR('今朝早く、$FIRSTNAMEが庭に来る前のこと。主\nはわしに、こう打ち明けておった。');","KWA();","FOU('0','0','0');","EEN('label18');"] ]]
function story_3300300010003()
	setupResource(a)
	startScript(b)
end
story_3300300010003()
