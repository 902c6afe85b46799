local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg","chara/qk_02ba_sup.png","chara/qk_02_f6_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","BLK('0','0','0');","NAM('セスマイア');","MES('いたいた！\u3000おーい、$FIRSTNAME！');","KWA();","NAM('$OWNER');","NAR('編集部じゅうの視線が、いっせいに扉のほう\nへ向いた。');","KWA();","EEN('label10');"] ]]
function story_1100050003()
	setupResource(a)
	startScript(b)
end
story_1100050003()
