local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t5.jpg","chara/qk_03e_up.png","chara/qk_03_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('僕が子どもの頃も、そうだった。');","KWA();","NAM('オルラヴィン');","MES('剣の稽古で転ぶたびに、怒鳴りながら起こし\nてくれてね。');","KWA();","NAM('オルラヴィン');","MES('今思えば、あれがあの人なりの優しさだった\nんだと思う。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(子どもの頃からの知り合いだったんだ……)');","KWA();","EEN('label4');"] ]]
function story_1100020013()
	setupResource(a)
	startScript(b)
end
story_1100020013()
