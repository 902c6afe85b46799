local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct92.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('丘を越えると、オスプレス家の旗を掲げた軍\n勢が待っていた。');","KWA();","NAM('$OWNER');","NAR('嫡男の帰りを、ずっと待ちわびていた家臣た\nちだという。');","KWA();","NAM('$OWNER');","NAR('やがて二人も追いつき、四人の将を先頭に、\n軍勢は城下へ進みはじめた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(これが、あの人の背負ってきたもの)');","KWA();","EEN('label22');"] ]]
function story_1100080012()
	setupResource(a)
	startScript(b)
end
story_1100080012()
