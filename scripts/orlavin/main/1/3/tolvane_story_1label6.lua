local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s003_t1.jpg","chara/qk_03e_sup.png","chara/qk_03_f5_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('ここで話したいです。廊下でも、お話はでき\nますから。');","KWA();","NAM('オルラヴィン');","MES('廊下で？\u3000ここは冷えるし、なんだか落ち着\nかないと思うよ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('それでも、いきなり男の人のお部屋にお邪魔\nするのは……。');","KWA();","EEN('label7');"] ]]
function story_1100010003()
	setupResource(a)
	startScript(b)
end
story_1100010003()
