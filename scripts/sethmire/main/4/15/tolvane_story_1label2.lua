local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg","chara/qk_02ba_lg_m.png","chara/qk_02_f1_lg_m.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$OWNER');","NAR('編集長の椅子に、金の刺繍の派手な上着を着\nた人が、足を組んで座っている。');","KWA();","NAM('セスマイア');","MES('おう、来たか！\u3000待ってたぜ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('セ、セスマイアさん！？\u3000そこで何をしてる\nんですか！？');","KWA();","EEN('label3');"] ]]
function story_1100040015()
	setupResource(a)
	startScript(b)
end
story_1100040015()
