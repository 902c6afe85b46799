local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_01e_up.png","chara/qk_01_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('ならば、顔に出ぬよう俺がそばで見張ってや\nる。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(見張るって……どうしてそうなるの？)');","KWA();","NAM('カルヴォルン');","MES('これで憂いはなくなったな、$FIRSTNAME。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(結局、この人には逆らえないみたい……)');","KWA();","CSK('2');","EEN('NULL');"] ]]
function story_1100010005()
	setupResource(a)
	startScript(b)
end
story_1100010005()
