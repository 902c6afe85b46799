local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t5.jpg","chara/qk_04ab_lg_r.png","chara/qk_04_f4a_lg_r.png","chara/qk_02a_lg_l.png","chara/qk_02_f8_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('タムリゼル');","MES('湯など要りません。敵の屋敷かもしれぬ場所\nで、気を緩めるわけにはまいりません。');","KWA();","NAM('セスマイア');","MES('敵ねえ。こんなにおろおろしてる娘が、敵に\n見えるか？');","KWA();","NAM('タムリゼル');","MES('……見た目で判ずるほど、私は甘くありませ\nんよ。');","KWA();","EEN('label7');"] ]]
function story_1100010001()
	setupResource(a)
	startScript(b)
end
story_1100010001()
