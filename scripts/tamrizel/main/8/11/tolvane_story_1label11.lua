local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s004_t3.jpg","chara/qk_05ba_up.png","chara/qk_05_f6_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('榊');","MES('お帰りにならなければ、乱は起こりません。\n記録は、戻らぬ家臣の話に変わります。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(榊さんの顔が、青ざめている)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(タムリゼルさんの名前が、歴史から消えて\nしまうってこと……？)');","KWA();","EEN('label12');"] ]]
function story_1100080011()
	setupResource(a)
	startScript(b)
end
story_1100080011()
