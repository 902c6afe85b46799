local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s056_t1.jpg","chara/qk_02e_up.png","chara/qk_02_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('書き初めはどうですか？\u3000新しい年に、初め\nて筆で字を書くんです。');","KWA();","NAM('セスマイア');","MES('書き初めか！\u3000城でもやったぜ。殿の前で、\n一人ずつ書かされたもんだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ふふ、決まりですね。');","KWA();","EEN('label7');"] ]]
function story_3300800010001()
	setupResource(a)
	startScript(b)
end
story_3300800010001()
