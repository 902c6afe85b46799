local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t2.jpg","chara/qk_04cc_up.png","chara/qk_04_f4c_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('顔を上げなさい、$LASTNAME殿。恥じることな\nど、何もありません。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('でも、結局、編集部からは出されてしまいま\nした。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('明日からは、総務部です。');","KWA();","NAM('タムリゼル');","MES('退くべき時に退き、言うべきことを言う。そ\nれは、決して負けではありません。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……タムリゼルさん。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('今朝のお茶のおかげです。それから、タムリ\nゼルさんの言葉の。');","KWA();","EEN('label2');"] ]]
function story_1100050008()
	setupResource(a)
	startScript(b)
end
story_1100050008()
