local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct68.jpg","chara/qk_01ad_up.png","chara/qk_01_f8a_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","FIN('0','0','0');","NAM('カルヴォルン');","MES('……板が、使えぬ。軍師殿に知らせられぬ。');","KWA();","NAM('$OWNER');","NAR('光らなくなった携帯電話を、カルヴォルンさ\nんは静かに懐へしまった。');","KWA();","NAM('カルヴォルン');","MES('もはや、猶予はなさそうだな。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('そんな……。');","KWA();","EEN('NULL');"] ]]
function story_1100070007()
	setupResource(a)
	startScript(b)
end
story_1100070007()
