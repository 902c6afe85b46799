local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g31_s008_t3.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('はい……！');","KWA();","NAM('$OWNER');","NAR('人波の中へ消えていく背中を、私はいつまで\nも見送っていた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(ありがとうございます、なんて言葉じゃ、\n全然足りない)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(今夜、ちゃんと聞こう。どうして、ここま\nでしてくれたのか)');","KWA();","NAM('$OWNER');","NAR('ビルのガラスに映る空が、少しだけにじんで\n見えた。');","KWA();","EEN('NULL');"] ]]
function story_1100050012()
	setupResource(a)
	startScript(b)
end
story_1100050012()
