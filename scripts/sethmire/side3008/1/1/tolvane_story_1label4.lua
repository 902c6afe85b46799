local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s056_t1.jpg","chara/qk_02e_up.png","chara/qk_02_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('正月もそろそろ終わりだろ。その前に、何か\n正月らしいことをしておきてえんだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('正月らしいこと、ですか。');","KWA();","NAM('セスマイア');","MES('城じゃ、年の初めには何かしら行事があった\nもんだ。この時代じゃ、何をするんだ？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(お雑煮も初詣も、もう済ませたし……)');","KWA();","EEN('label5');"] ]]
function story_3300800010001()
	setupResource(a)
	startScript(b)
end
story_3300800010001()
