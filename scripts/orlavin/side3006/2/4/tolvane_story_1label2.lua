local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t4.jpg","chara/qk_03c_up.png","chara/qk_03_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('これは……みんなで作ったのかい？\u3000すごい\n量だね。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('匂いの正体は、これだったんですね。');","KWA();","NAM('オルラヴィン');","MES('僕たちが出かけている間に、こんなことを企\nんでいたなんてね。');","KWA();","NAM('オルラヴィン');","MES('道理で、タムリゼルが門の前で見張っていた\nわけだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(みんな、私のために……？)');","KWA();","EEN('label3');"] ]]
function story_3300600020004()
	setupResource(a)
	startScript(b)
end
story_3300600020004()
