local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t1.jpg","chara/qk_03e_up.png","chara/qk_03_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","FIN('0','0','0');","NAM('オルラヴィン');","MES('おはよう。朝餉の支度はできているよ。……\nまだ、眠たいのかい？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……あと五分……。');","KWA();","NAM('$OWNER');","NAR('布団から、くぐもった声が返ってきた。');","KWA();","EEN('label7');"] ]]
function story_3300200010003()
	setupResource(a)
	startScript(b)
end
story_3300200010003()
