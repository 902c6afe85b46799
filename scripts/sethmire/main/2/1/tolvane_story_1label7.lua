local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t1.jpg","chara/qk_02e_sup.png","chara/qk_02_f2_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('ほら、いつまで寝てるつもりだ？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('あと五分だけ……。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(……あれ？\u3000どうして私の部屋で、セスマ\nイアさんの声がするの？)');","KWA();","NAM('$OWNER');","NAR('重たいまぶたを開けると、目の前いっぱいに\nセスマイアさんの顔があった。');","KWA();","EEN('label8');"] ]]
function story_1100020001()
	setupResource(a)
	startScript(b)
end
story_1100020001()
