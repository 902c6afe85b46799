local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s015_t1.jpg","chara/qk_04c_up.png","chara/qk_04_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('皆のところに、いなくてよいのですか。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('少し休憩です。タムリゼルさんこそ、みんな\nと食べないんですか？');","KWA();","NAM('タムリゼル');","MES('にぎやかなのは、眺めているほうが性に合い\nます。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('今朝も、人の多い場所は好きじゃないって、\n言ってましたもんね。');","KWA();","NAM('$OWNER');","NAR('返事はなく、その目は川面の桜を見ていた。');","KWA();","EEN('label3');"] ]]
function story_3300700020004()
	setupResource(a)
	startScript(b)
end
story_3300700020004()
