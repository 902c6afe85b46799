local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_02e_up.png","chara/qk_02_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('先輩？\u3000カイシャの仲間ってことか。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('はい、榊さんです。部署の先輩で、私の教育\n係なんです。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(皆さんのことを相談したなんて言ったら、\n怒られるかな)');","KWA();","EEN('label2');"] ]]
function story_1100020019()
	setupResource(a)
	startScript(b)
end
story_1100020019()
