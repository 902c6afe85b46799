local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_02e_up.png","chara/qk_02_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","FIN('0','0','0');","NAM('セスマイア');","MES('おっ、来た来た！\u3000$FIRSTNAME、おはよう！');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('おはようございます、セスマイアさん。すぐ\nに用意しますね。');","KWA();","NAM('$OWNER');","NAR('朝の居間では、セスマイアさんが箸を握りし\nめて、卓袱台の前で待ち構えていた。');","KWA();","EEN('label6');"] ]]
function story_1100040013()
	setupResource(a)
	startScript(b)
end
story_1100040013()
