local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g48_s009_t1.jpg","chara/qk_04c_up.png","chara/qk_04_f20_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('あなたは、花見がお好きですか。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('花見、ですか？');","KWA();","NAM('タムリゼル');","MES('川べりの公園は、大層な人出だと聞きます。\n人混みは、お嫌いではありませんか。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(もしかして、心配してくれてるのかな)');","KWA();","NAM('タムリゼル');","MES('私は人の多い場所を好みません。ですから、\nあなたはどうかと。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('タムリゼルさんらしい質問ですね。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(好きかどうか、か……。どう答えよう)');","KWA();","IFA('1','1','1');","IFN('大好きです','少し苦手です','一緒なら好きです');","IFT('label6','label9','label11');","IFS();","EEN('NULL');"] ]]
function story_3300700010006()
	setupResource(a)
	startScript(b)
end
story_3300700010006()
