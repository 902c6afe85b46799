local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct212.jpg","chara/qk_02ba_up.png","chara/qk_02_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('……はは。本当だ、きれいだな。');","KWA();","NAM('$OWNER');","NAR('セスマイアさんが指を伸ばすと、触れたとた\nんに、しゃぼん玉はぱちんとはじけた。');","KWA();","NAM('$OWNER');","NAR('ひとつ、またひとつ。触れるそばから、消え\nていく。');","KWA();","NAM('セスマイア');","MES('……俺が触ると、みんな壊れちまうな。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(そんな顔、しないで)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(こうなったら……！)');","KWA();","EEN('label6');"] ]]
function story_1100040018()
	setupResource(a)
	startScript(b)
end
story_1100040018()
