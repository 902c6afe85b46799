local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s052_t1.jpg","chara/qk_02c_up.png","chara/qk_02_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","FIN('0','0','0');","NAM('セスマイア');","MES('大丈夫だって。ほら、$FIRSTNAMEちゃんも登っ\nてこいよ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(オルラヴィンさんに見られたら、また冷や\nかされそう)');","KWA();","NAM('$OWNER');","NAR('セスマイアさんは太い枝に腰かけて、楽しそ\nうにこちらを見下ろしている。');","KWA();","EEN('label12');"] ]]
function story_3300600030001()
	setupResource(a)
	startScript(b)
end
story_3300600030001()
