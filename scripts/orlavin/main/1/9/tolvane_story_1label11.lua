local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t1.jpg","chara/qk_03e_lg_r.png","chara/qk_03_f1_lg_r.png","chara/qk_02e_lg_l.png","chara/qk_02_f2_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('セスマイア');","MES('任せとけって。あいつらには、あとでちゃん\nと言っとくからさ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('お願いします。……あっ、もうこんな時間！');","KWA();","NAM('オルラヴィン');","MES('ほら、急いで。今度は転ばないように、足元\nに気をつけてね。');","KWA();","EEN('NULL');"] ]]
function story_1100010009()
	setupResource(a)
	startScript(b)
end
story_1100010009()
