local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t1.jpg","chara/qk_04c_up.png","chara/qk_04_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('握り飯なら、私にもできます。城でも、戦の\n前によく握りました。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('頼もしいです。じゃあ、一緒に握りましょう\nか。');","KWA();","NAM('タムリゼル');","MES('手に塩をつけて、こう……。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('あ、熱いから気をつけて……って、もうでき\nてる。');","KWA();","NAM('$OWNER');","NAR('その手の中から現れたのは、私の握りこぶし\nの倍はある、大きなおにぎりだった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ずいぶん、大きいですね……。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(しかも、三角というより、ほとんど丸い)');","KWA();","EEN('label3');"] ]]
function story_3300700010009()
	setupResource(a)
	startScript(b)
end
story_3300700010009()
