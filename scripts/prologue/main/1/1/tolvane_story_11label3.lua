local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_03ab_sup.png","chara/qk_03_f1a_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","FIN('0','0','0');","NAM('$OWNER');","NAR('ひとまず居間に移ったものの、その人はまだ\n寒そうに肩をさすっていた。');","KWA();","NAM('？？？');","MES('ひどい目に遭ったよ。気がついたら、氷室み\nたいな箱に閉じ込められていてね。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(氷室……冷蔵庫のこと、だよね)');","KWA();","EEN('label4');"] ]]
function story_1100010001()
	setupResource(a)
	startScript(b)
end
story_1100010001()
