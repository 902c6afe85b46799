local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t4.jpg","chara/qk_04e_up.png","chara/qk_04_f6_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('米を卵で包むのですか？\u3000妙な料理ですね。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('オムライスっていうんです。子どもの頃から\nの好物で。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('祖母がよく作ってくれたんですよ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('オムライスの上に、ケチャップで絵を描いて\nくれたりして。');","KWA();","EEN('label10');"] ]]
function story_1100010012()
	setupResource(a)
	startScript(b)
end
story_1100010012()
