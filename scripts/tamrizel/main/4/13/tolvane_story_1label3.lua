local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct108.jpg","chara/qk_03ca_up.png","chara/qk_03_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('今夜の宴、自分だけ蚊帳の外だったのが面白\nくないのさ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('あ……。タムリゼルさんは、何も知らされて\nなかったから。');","KWA();","NAM('オルラヴィン');","MES('働きに出ると言ったら、反対されるに決まっ\nていたからね。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('どうしてですか？');","KWA();","NAM('オルラヴィン');","MES('家主さんのそばを離れるのか、ってさ。');","KWA();","EEN('label4');"] ]]
function story_1100040013()
	setupResource(a)
	startScript(b)
end
story_1100040013()
