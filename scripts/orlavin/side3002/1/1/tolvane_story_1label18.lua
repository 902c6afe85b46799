local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t1.jpg","chara/qk_03e_up.png","chara/qk_03_f1_up.png"],"sounds":["sound/qk_03_1010_03.mp3"]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","PLA('1');","NAM('オルラヴィン');","MES('いつまでも下りてこないからだよ。目覚まし\nも、ずいぶん前に鳴っていたのに。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('えっ？\u3000……あっ、もうこんな時間！');","KWA();","NAM('オルラヴィン');","MES('大丈夫。急げば、まだ間に合うよ。朝餉だっ\nて食べられる。');","KWA();","NAM('$OWNER');","NAR('時計を指さして、$FIRSTNAMEに笑いかけた。');","KWA();","NAM('オルラヴィン');","MES('ほら、起きて、$FIRSTNAME。それとも、もう一\n度口づけが必要かな？');","KWA();","STO('0');","EEN('label19');"] ]]
function story_3300200010003()
	setupResource(a)
	startScript(b)
end
story_3300200010003()
