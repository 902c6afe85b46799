local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_04_e3_3.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('タムリゼル');","MES('明日からは、二人で飯を炊きましょう。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('二人で、ですか？');","KWA();","NAM('タムリゼル');","MES('ええ。あなたの好きな卵焼きも、毎朝お作り\nいたします。');","KWA();","NAM('$OWNER');","NAR('背中越しに聞こえる声が、いつになく柔らか\nい。');","KWA();","NAM('タムリゼル');","MES('この世の仕事も探さねばなりませぬ。あなた\nに養われるわけにはまいりません。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ふふ。タムリゼルさんらしいですね。');","KWA();","NAM('タムリゼル');","MES('$LASTNAME殿。一つ、お聞きしてもよろしいで\nすか。');","KWA();","EEN('label5');"] ]]
function story_1100080021()
	setupResource(a)
	startScript(b)
end
story_1100080021()
