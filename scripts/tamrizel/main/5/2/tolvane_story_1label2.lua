local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s004_t3.jpg","chara/qk_04cc_up.png","chara/qk_04_f4c_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('$LASTNAME殿。今日、あなたは編集長とやらに\n掛け合いに行かれるのでしょう。');","KWA();","NAM('タムリゼル');","MES('戦に臨む前には、心を鎮めねばなりません。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('それで、朝からお茶会を……。');","KWA();","NAM('$OWNER');","NAR('タムリゼルさんは、床の間の前で、いつもの\nように背筋を伸ばして座っていた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ゆうべ、榊さんに知らせてくれたのも、タム\nリゼルさんだったんですね。');","KWA();","EEN('label3');"] ]]
function story_1100050002()
	setupResource(a)
	startScript(b)
end
story_1100050002()
