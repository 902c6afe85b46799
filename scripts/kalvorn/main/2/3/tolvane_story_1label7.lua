local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_04e_up.png","chara/qk_04_f8_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('昨日、大きな物音がしました。カルヴォルン\nと、玄関で何があったのです。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('な、何って……別に何も……。');","KWA();","NAM('タムリゼル');","MES('壁に刀の跡が残っています。何もなかったと\nは言わせませんよ。');","KWA();","EEN('label8');"] ]]
function story_1100020003()
	setupResource(a)
	startScript(b)
end
story_1100020003()
